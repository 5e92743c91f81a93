#pragma once

// The framework's static helpers, namespace Quillmere::Core::Util::Utils.
#include "core/util/UtilsJson.h"
#include "core/util/UtilsLog.h"
