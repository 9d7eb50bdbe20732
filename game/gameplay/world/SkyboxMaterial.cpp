/*
 * Reads the asset's whole JSON as one material and keeps it.
 */
#include "game/gameplay/world/SkyboxMaterial.h"

#include "engine/render/Material.h"

void SkyboxMaterial::FromJson(const engine::JsonReader& r) { material = engine::Material::FromJson(r); }
