#include "app/app.h"

namespace qm {
int run_app(int, char**) { return 0; }
}  // namespace qm
