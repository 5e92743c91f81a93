/*
 * Forwards a message to the platform log function matching its level, after a run-time check that
 * drops it outside development builds.
 */
#include "core/util/UtilsLog.h"

#include "platform/device/Device.h"
#include "platform/log/Log.h"

namespace Quillmere::Core::Util::Utils {

void WriteDevelopmentLog(const std::string& message, LogLevel level) {
    if (!Platform::Device::Facts().isDevelopmentBuild) return;
    switch (level) {
        case LogLevel::INFO: Platform::Log::Info(message); break;
        case LogLevel::WARN: Platform::Log::Warning(message); break;
        case LogLevel::ERROR: Platform::Log::Error(message); break;
    }
}

}  // namespace Quillmere::Core::Util::Utils
