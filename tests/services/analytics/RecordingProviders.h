#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/IAnalyticsProvider.h"

namespace ServicesTesting {

using Velmoran::Tools::AnalyticsParams;
using Velmoran::Tools::AnalyticsProviderKind;

// One call a provider heard.
struct Heard {
    AnalyticsProviderKind provider;
    std::string event;
    AnalyticsParams params;
};

// A provider that records what it is told into a log shared by all of them;
// it can be set not ready, to answer a failure, or to throw.
class RecordingProvider final : public Velmoran::Tools::IAnalyticsProvider {
public:
    RecordingProvider(AnalyticsProviderKind kind, std::shared_ptr<std::vector<Heard>> log)
        : kind_(kind), log_(std::move(log)) {}

    bool IsReady() const override { return ready; }
    std::string LogEvent(std::string_view name, const AnalyticsParams& params) override {
        if (throws) throw std::runtime_error("provider down");
        log_->push_back({kind_, std::string(name), params});
        return failure;
    }
    void AppendUserProperty(std::string_view name, const AnalyticsParams& params) override {
        log_->push_back({kind_, "user:" + std::string(name), params});
    }
    std::string LogTutorial(Velmoran::Tools::TutorialProgress progress, int step) override {
        log_->push_back({kind_, "tutorial:" + std::to_string(static_cast<int>(progress)), {{"step", step}}});
        return failure;
    }

    bool ready = true;
    bool throws = false;
    std::string failure;

private:
    AnalyticsProviderKind kind_;
    std::shared_ptr<std::vector<Heard>> log_;
};

// A recording provider in every slot, taken away again at the end.
struct RecordingProviders {
    RecordingProviders() {
        for (int kind = 0; kind < 5; ++kind) {
            providers.push_back(std::make_unique<RecordingProvider>(static_cast<AnalyticsProviderKind>(kind), log));
            Velmoran::Tools::AnalyticsManager::SetProvider(static_cast<AnalyticsProviderKind>(kind), providers.back().get());
        }
    }
    ~RecordingProviders() {
        for (int kind = 0; kind < 5; ++kind)
            Velmoran::Tools::AnalyticsManager::SetProvider(static_cast<AnalyticsProviderKind>(kind), nullptr);
    }
    RecordingProvider& operator[](AnalyticsProviderKind kind) { return *providers[static_cast<int>(kind)]; }

    // What one provider heard, in order.
    std::vector<Heard> Of(AnalyticsProviderKind kind) const {
        std::vector<Heard> heard;
        for (const Heard& h : *log)
            if (h.provider == kind) heard.push_back(h);
        return heard;
    }

    std::shared_ptr<std::vector<Heard>> log = std::make_shared<std::vector<Heard>>();
    std::vector<std::unique_ptr<RecordingProvider>> providers;
};

}  // namespace ServicesTesting
