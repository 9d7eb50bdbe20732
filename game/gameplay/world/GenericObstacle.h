#pragma once
#include "engine/core/Behaviour.h"

// Decoration that turns its meshes into invisible solid copies; it exists
// only in the bonus scene, and the arena removes it everywhere else. So far
// only the marker the arena looks for; the copies come with the floor-button
// and obstacle work.
class GenericObstacle : public engine::Behaviour {};
