// Scripts found by name, where the game builds a script's name at run time
// ("atk_varero_" + n). Each subsystem registers its scripts with one
// explicit function; an unknown name is reported and does nothing.
#pragma once

#include <functional>
#include <string>

namespace qm {

void script_register(const std::string& name, std::function<void()> fn);
bool script_exists(const std::string& name);
// Runs the script; false (with a message on stderr) when no script has that name.
bool script_execute(const std::string& name);

}  // namespace qm
