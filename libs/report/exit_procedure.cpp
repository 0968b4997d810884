#include "report/interface.h"

namespace quilmar {

// Nothing is left to release: a routine's reports and working values end with its call.
int WEP(int /*reason*/) {
    return 1;
}

namespace {

[[gnu::destructor]] void unload() {
    WEP(0);
}

} // namespace
} // namespace quilmar
