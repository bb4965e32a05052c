/*
 * Routes the preferences' writes to the save writer for as long as the object lives. The
 * destructor cuts that route before it flushes, so no preference is handed over behind the flush.
 */
#include "state/GameFileWriter.h"

#include <string>
#include <utility>

#include "core/logging/Log.h"
#include "platform/Prefs.h"

namespace Velmoran::State {

GameFileWriter::GameFileWriter() {
    Engine::Prefs::SetWriter(
        [this](const std::string& name, std::string text) { writer_.WriteText(name, std::move(text)); });
}

GameFileWriter::~GameFileWriter() {
    Engine::Prefs::SetWriter({});
    writer_.Flush();
    // Results are complete only after the flush above.
    for (const Quenzal::State::SaveWriter::Result& result : writer_.TakeResults())
        if (result.outcome != Quenzal::State::SaveWriter::Outcome::Written)
            Quenzal::Utils::Log::TraceErrorFormat(Quenzal::Utils::LogTag::State, "Cannot save {0}: {1}", result.name,
                                                  result.error);
}

}  // namespace Velmoran::State
