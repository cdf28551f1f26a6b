#pragma once

#include "LoadedImages.h"

namespace platform {

class Class;

// Every class defined in the process, kept in the order of definition for the rest of the process.
void registerClass(Class&);

// The first class that the code of the file defined, or nullptr when it defined none (or is not loaded).
Class* firstClassDefinedBy(const FileIdentity& code);

} // namespace platform
