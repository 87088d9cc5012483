/*
 * Looks a type name up in the engine's registry; an unregistered name yields one shared empty
 * list, so the returned reference stays valid.
 */
#include "dialogue/links.h"

namespace qm {

const std::vector<rt::GameObject*>& instances_named(const char* type) {
    static const std::vector<rt::GameObject*> none;
    const rt::TypeInfo* t = rt::engine().registry.find(type);
    return t ? rt::engine().all(*t) : none;
}

bool instance_exists_named(const char* type) { return !instances_named(type).empty(); }

}  // namespace qm
