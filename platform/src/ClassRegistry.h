#pragma once

#include "LoadedImages.h"

namespace platform {

class Class;

// The first class that code of the image defined, or nullptr when it defined none.
Class* firstClassDefinedIn(LoadedImage);

} // namespace platform
