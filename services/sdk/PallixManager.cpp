/*
 * Configures the publisher SDK from an XML settings asset when the component is created. OnCreate
 * reads the keys, fills the parameter blocks and passes them to the SDK's single instance,
 * together with a delegate that logs the server data. IsInitialized asks that same instance, so it
 * can be called without a manager object.
 */
#include "services/sdk/PallixManager.h"

#include <memory>
#include <string>

#include "core/xml/XmlAttributes.h"
#include "core/xml/XmlDocuments.h"
#include "platform/Application.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/PallixLog.h"
#include "platform/PallixService.h"

namespace Velmoran::Tools {

bool PallixManager::IsInitialized() { return Pallix::PallixService::getInstance().StartedWith().has_value(); }

void PallixManager::OnCreate() {
    namespace Xml = Quenzal::Utils::XmlUtils;
    Object().DontDestroyOnLoad();
    const auto document = Xml::LoadXmlDocumentFromAssets(SETTINGS_PATH);
    // A document that did not load gives a null node, so the one test below covers both a missing
    // asset and a missing root element.
    const auto root = document ? document->document_element() : pugi::xml_node();
    if (!root) Engine::Debug::LogError("Publisher SDK: no settings, started without keys");
    // Without a root each key is an empty string, and the start still goes ahead. The lambda holds
    // root by reference, so it must not outlive this method.
    const auto key = [&root](const char* name) { return root ? Xml::GetAttrValue(root, name, "") : std::string(); };
    const bool debug = Engine::Application::IsDevelopmentBuild();

    auto params = Pallix::PallixServiceParams::initWithAppId(key("app_id"), key("app_secret"));
    params.TestDevice = false;
    params.CrashReportEnabled = true;
    params.Debug = debug;
    params.AndroidExtraOptions.LocalPushNotificationsEnabled = true;
    params.IOSExtraOptions = {true, true, true, true};

    Pallix::PallixExternalSDKParams external;
    external.SennlogParams = {key("sennlog_app_id"), true, debug};
    external.AppsFlyerParams = {key("appsflyer_dev_key"), Engine::Application::BundleId(), debug};
    Pallix::PallixService::getInstance().initWithParams(std::make_shared<LoadServerDataDelegate>(), params, external);
}

void PallixManager::OnApplicationFocus(bool focused) {
    if (!focused && Engine::Application::IsDevelopmentBuild()) Pallix::PallixService::getInstance().checkIntegration({});
}

void PallixManager::LoadServerDataDelegate::loadServerDataDidFinished(const std::string& json) {
    Pallix::PallixLog::getInstance().addLog("Received server data: " + json);
}

}  // namespace Velmoran::Tools
