#pragma once

// The framework's static helpers, namespace Quillmere::Core::Util::Utils.
#include "core/util/UtilsJson.h"
#include "core/util/UtilsLog.h"
#include "core/util/UtilsRandom.h"
#include "core/util/UtilsText.h"
#include "core/util/UtilsDelay.h"
#include "core/util/UtilsTween.h"
