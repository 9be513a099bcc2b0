// Host text in the client core library: error handles and host converters.
#pragma once

#include "client/core/CoreErrorHandle.h"
#include "client/core/CoreHostConverter.h"
