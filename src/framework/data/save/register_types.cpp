/*
 * Registers the save managers and the data class of the template's manager by name; the
 * RegisterTypes of the data classes calls this last.
 */
#include "framework/data/save/register_types.h"

#include "base/type_registry.h"
#include "framework/data/save/template_save_game_manager.h"
#include "framework/data/save/template_save_game_manager_data.h"

namespace Template {

void RegisterSaveTypes(Base::TypeRegistry& types) {
    types.Add<Quorbit::SaveGameManager>("SaveGameManager");
    types.Add<TemplateSaveGameManager>("TemplateSaveGameManager");
    types.Add<TemplateSaveGameManagerData>("TemplateSaveGameManagerData");
}

}  // namespace Template
