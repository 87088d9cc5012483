// The attack scripts (AttackScript): no arguments, no result; each plays one
// monsters' turn. The controller runs them by script number (a slot's
// atk1..atk3, and the fixed numbers 10 and 50) or by a name built at run
// time ("atk_varero_" + n). The attack library registers them; the battle
// only looks them up, so an attack that is missing is reported and the turn
// ends instead of hanging.
#pragma once

#include <functional>
#include <string>

namespace qm {

using AttackScript = std::function<void()>;

// `number` 0 registers the script by name only. A later registration under
// the same name or number replaces the earlier one.
void attack_register(const std::string& name, double number, AttackScript fn);

// Run the script; false, with a message on stderr, when none is registered.
// Each run is counted and traced as an "attack" event with its name.
bool attack_run(const std::string& name);
bool attack_run_number(double number);

double attack_number(const std::string& name);  // 0 when unknown
std::string attack_name(double number);         // "" when unknown
bool attack_exists(const std::string& name);

// How many scripts have run since the program started; the controller
// compares it around an attack choice to see whether anything ran.
long attacks_run();

}  // namespace qm
