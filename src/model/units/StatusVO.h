#pragma once

// Moved below the master rows, which use it; kept here so older includes still build.
#include "model/master/StatusVO.h"
