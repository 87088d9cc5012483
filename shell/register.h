// The shell's object types, for room files, the command line and dumps.
#pragma once

namespace rt {
class Registry;
}

namespace qm {

void register_shell_types(rt::Registry& registry);

}  // namespace qm
