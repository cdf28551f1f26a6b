#pragma once

namespace platform {

class Object;

// Takes over one owned reference; it is given up when the innermost open scope of the calling thread
// closes. Fails loudly when the thread has no open scope.
void addToInnermostAutoreleaseScope(Object&);

} // namespace platform
