// Writes a unit kind's resources: the template "Soldier/Soldier<id>/Soldier<id>" (and for own
// kinds the identical "Soldier<id>_Original"), its animator controller beside it, and for the
// boss the mortar's controller.
#pragma once

#include <filesystem>

#include "MaterialBook.h"
#include "UnitKinds.h"

namespace modelgen {

void WriteUnit(const UnitLook& look, MaterialBook& book, const std::filesystem::path& resources);

}  // namespace modelgen
