#include <charconv>
#include <climits>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "core/config/Configs.h"
#include "core/config/VersionUtility.h"
#include "core/logging/Log.h"
#include "core/xml/XmlUtils.h"
#include "platform/Files.h"
#include "platform/Prefs.h"
#include "state/GameState.h"
#include "state/social/SocialFacebookController.h"

// The two save documents: how they are built from the controllers, written,
// read back into the controllers and deleted.

namespace Quenzal::State {

using Utils::Log;
using Utils::LogTag;
namespace XmlUtils = Utils::XmlUtils;

namespace {

constexpr const char* kRootName = "root";

// The log lines name the document by the flag they have always shown
// ("localSave: True").
bool IsLocal(SaveDocument which) { return which == SaveDocument::Local; }

// The save's "root" element, or the null element.
pugi::xml_node RootOf(const pugi::xml_document* document) {
    return document ? XmlUtils::SelectSingleNode(*document, kRootName) : pugi::xml_node();
}

// A version that parses but is not a save (no "root") must not cost the
// backup, which still holds the last good save: the next write would
// otherwise push the foreign file over it. So only a version with a root
// counts, and the slot goes on to the next one.
XmlUtils::SaveSlot SlotOf(SaveDocument which) { return XmlUtils::SaveSlot(GameState::GetStateName(which)); }

// A first start has none of the three files: there is nothing to read,
// and no read failure to report (the load says the document is empty).
bool HasAnySaveFile(const XmlUtils::SaveSlot& slot) {
    return Engine::Files::Exists(slot.Name()) || Engine::Files::Exists(slot.TempName()) ||
           Engine::Files::Exists(slot.BackupName());
}

std::unique_ptr<pugi::xml_document> ReadSaveDocument(SaveDocument which) {
    const XmlUtils::SaveSlot slot = SlotOf(which);
    if (!HasAnySaveFile(slot)) return nullptr;
    return slot.ReadNewest(true, [which](const pugi::xml_document& document, const std::string& fileName) {
        if (RootOf(&document)) return true;
        Log::TraceErrorFormat(LogTag::State, "GameState.Load(localSave: {0}) Error: no root element in '{1}'",
                              IsLocal(which), fileName);
        return false;
    });
}

// The application version that wrote the save. The migrations compare it, so
// a value that is not a plain number (empty, dotted, negative, past int,
// missing) must not pass for an ancient save: it is logged and the running
// build's version stands, so no migration runs on a guess.
int StateVersionOf(pugi::xml_node root, const std::string& path) {
    const std::string_view text = root.attribute("state_version").value();
    const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
    int version = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), version);
    if (digits && error == std::errc{} && end == text.data() + text.size()) return version;
    const int running = Utils::VersionUtility::FromAppVersion();
    Log::TraceErrorFormat(LogTag::State,
                          "GameState.Load() Path: '{0}' Error: state_version=\"{1}\" is not a version number, {2} used",
                          path, std::string(text), running);
    return running;
}

// The build that wrote the save: a value that is not a plain number is
// logged and read as 0, never as a newer client whose save must not be
// touched (which would keep every change of the session unsaved).
int ClientOf(pugi::xml_node root) {
    return XmlUtils::ReadSavedInt(root, "client", 0, {INT_MIN, INT_MAX}, "GameState");
}

// Why a text cannot replace the global save; empty when it can.
std::string RefusalOf(const std::string& text) {
    if (text.size() > XmlUtils::MaxSaveBytes) return "the text is larger than the save limit";
    const auto document = XmlUtils::LoadXmlDocumentFromText(text, true);
    const pugi::xml_node root = RootOf(document.get());
    if (!root) return "the text is not a save document";
    if (Utils::VersionUtility::IsVersionFromFuture(ClientOf(root)))
        return "the save is from a newer client";
    return {};
}

// The text with the signed-in player's id in place of the one it carries: a
// downloaded copy (perhaps written under another account) must not switch
// the account the next upload goes out under. Without a sign-in it carries none.
std::string WithSignedInIdentity(const std::string& text) {
    auto document = XmlUtils::LoadXmlDocumentFromText(text, true);
    pugi::xml_node root = RootOf(document.get());
    if (!root) return text;
    const auto* social = SocialFacebookController::Instance();
    const std::string id = social && social->IsLogged() ? social->CurrentUserFacebookId() : std::string();
    pugi::xml_node element = root.child("social_facebook_controller");
    if (std::string_view(element.attribute("user_id").value()) == id) return text;
    if (!element) element = root.append_child("social_facebook_controller");
    XmlUtils::AddAttrValue(element, "user_id", id);
    return XmlUtils::XmlDocumentToText(*document, false);
}

// What a document that could not be built fails with, as one without a root.
constexpr const char* kNoRoot = "The document must have exactly one root element.";

// Logs a finished write; true when it was written.
bool ReportWrite(const SaveWriter::Result& result, SaveDocument which) {
    const std::string path = GameState::GetStatePath(which);
    switch (result.outcome) {
        case SaveWriter::Outcome::Written:
            Log::TraceFormat(LogTag::State, "GameState.SaveStateXmlDoc() Path: '{0}'", path);
            return true;
        case SaveWriter::Outcome::TooLarge:
            Log::TraceErrorFormat(LogTag::State,
                                  "GameState.SaveStateXmlDoc() Path: '{0}' Error: larger than the save limit, not written",
                                  path);
            return false;
        case SaveWriter::Outcome::Failed:
            break;
    }
    Log::TraceWarningFormat(LogTag::Utils, "SaveXmlDocument exception: Name ({0}), Encrypt ({1}), Exception ({2})",
                            result.name, false, result.error);
    Log::TraceErrorFormat(LogTag::State, "GameState.SaveStateXmlDoc() Path: '{0}'", path);
    return false;
}

}  // namespace

std::string GameState::GetStateName(SaveDocument which) {
    return which == SaveDocument::Local ? "localSave.xml" : "save.xml";
}

std::string GameState::GetStatePath(SaveDocument which) {
    return XmlUtils::XmlDocumentPathFromName(GetStateName(which)).string();
}

std::unique_ptr<pugi::xml_document> GameState::GenerateStateXmlDoc(SaveDocument which) {
    try {
        auto document = std::make_unique<pugi::xml_document>();
        pugi::xml_node root = document->append_child(kRootName);
        XmlUtils::AddAttrValue(root, "client", Configs::ClientUniqueVer);
        XmlUtils::AddAttrValue(root, "version", CurrentStateVersion);
        XmlUtils::AddAttrValue(root, "state_version", Utils::VersionUtility::FromAppVersion());
        for (auto& [key, controller] : controllers_) WriteControllerElement(root, key, *controller, which);
        return document;
    } catch (const std::exception& error) {
        Log::TraceErrorFormat(LogTag::State, "GameState.GenerateStateXmlDoc(localSave: {0}) Error: {1}", IsLocal(which),
                              error.what());
        return nullptr;
    }
}

void GameState::WriteControllerElement(pugi::xml_node root, const std::string& key, IStateController& controller,
                                       SaveDocument which) {
    pugi::xml_node element = root.append_child(key.c_str());
    if (which == SaveDocument::Local)
        controller.LocalSave(element);
    else
        controller.Save(element);
}

std::string GameState::GenerateStateText() {
    const auto document = GenerateStateXmlDoc(SaveDocument::Global);
    return document ? XmlUtils::XmlDocumentToText(*document, false) : std::string();
}

// The new text is checked, then swapped in durably (the backup stays as it
// was), and the local files go, so the rebuild reads the new save alone.
bool GameState::ReplaceSave(const std::string& newState) {
    // An older document still on its way must not land over the new text.
    FlushSaves();
    std::string error = RefusalOf(newState);
    const XmlUtils::SaveSlot global = SlotOf(SaveDocument::Global);
    if (error.empty() && !global.WriteText(WithSignedInIdentity(newState), false, &error) && error.empty())
        error = "the save could not be written";
    if (error.empty()) {
        try {
            SlotOf(SaveDocument::Local).DeleteAll();
        } catch (const std::exception& failure) {
            error = failure.what();
        }
    }
    if (!error.empty()) {
        Log::TraceErrorFormat(LogTag::State, "GameState.ReplaceSave() Error: {0}", error);
        Save();
        return false;
    }
    Reload(false);
    return true;
}

void GameState::SaveBesideDocument() {
    for (auto& [key, controller] : controllers_) {
        try {
            controller->SaveBeside();
        } catch (const std::exception& error) {
            Log::TraceErrorFormat(LogTag::State, "GameState.SaveBeside() Key: '{0}' Error: {1}", key, error.what());
        }
    }
    Engine::Prefs::Save();
}

bool GameState::HandToWriter(std::unique_ptr<pugi::xml_document> document, SaveDocument which) {
    if (!document) {
        ReportWrite({GetStateName(which), SaveWriter::Outcome::Failed, kNoRoot}, which);
        return NoteWrite(which, false);
    }
    writer_->Write(GetStateName(which), std::move(document));
    return true;
}

void GameState::TakeWriteResults() {
    for (const SaveWriter::Result& result : writer_->TakeResults()) {
        if (result.name != GetStateName(SaveDocument::Local) && result.name != GetStateName(SaveDocument::Global)) {
            if (result.outcome != SaveWriter::Outcome::Written)
                Log::TraceErrorFormat(LogTag::State, "Cannot save {0}: {1}", result.name, result.error);
            continue;
        }
        const SaveDocument which =
            result.name == GetStateName(SaveDocument::Local) ? SaveDocument::Local : SaveDocument::Global;
        NoteWrite(which, ReportWrite(result, which));
    }
}

GameState& GameState::Load(SaveDocument which) {
    const std::string path = GetStatePath(which);
    try {
        auto document = ReadSaveDocument(which);
        pugi::xml_node root = RootOf(document.get());
        if (which == SaveDocument::Global) isFirstSession_ = !root;
        if (!root) {
            Log::TraceFormat(LogTag::State, "GameState.Load(empty) Path: '{0}'", path);
            return *this;
        }
        const int client = ClientOf(root);
        CurrentStateVersion = XmlUtils::ReadSavedInt(root, "version", 0, XmlUtils::kSavedCount, "GameState");
        Version = StateVersionOf(root, path);
        if (Utils::VersionUtility::IsVersionFromFuture(client)) {
            fromFeature_ = true;
            Log::TraceFormat(LogTag::State, "GameState.Load(feature) Path: '{0}'", path);
            return *this;
        }
        LoadControllers(root, which);
        Log::TraceFormat(LogTag::State, "GameState.Load(full) Path: '{0}'", path);
    } catch (const std::exception& error) {
        Log::TraceErrorFormat(LogTag::State, "GameState.Load(localSave: {0}) Error: {1}", IsLocal(which), error.what());
    }
    return *this;
}

// A controller that cannot read its element costs only its own slice: the
// others still load, and it keeps what it read and saves that like every
// other controller (an element kept unread would freeze its state for good).
void GameState::LoadControllers(pugi::xml_node root, SaveDocument which) {
    for (auto& [key, controller] : controllers_) {
        pugi::xml_node element = XmlUtils::SelectSingleNode(root, key);
        if (!element) continue;
        try {
            if (which == SaveDocument::Local)
                controller->LocalLoad(element);
            else
                controller->Load(element);
        } catch (const std::exception& error) {
            Log::TraceErrorFormat(LogTag::State, "GameState.Load(localSave: {0}) Key: '{1}' Error: {2}", IsLocal(which),
                                  key, error.what());
        }
    }
}

void GameState::DeleteSaveFiles(SaveDocument which) {
    try {
        SlotOf(which).DeleteAll();
    } catch (const std::exception& error) {
        Log::TraceErrorFormat(LogTag::State, "GameState.DeleteSaveFiles(localSave: {0}) Error: {1}", IsLocal(which),
                              error.what());
    }
}

}  // namespace Quenzal::State
