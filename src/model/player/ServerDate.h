#pragma once

// Moved below the master rows, which read dates too; kept here so older includes still build.
#include "model/master/ServerDate.h"
