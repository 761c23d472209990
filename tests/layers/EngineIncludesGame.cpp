// Compiled only by the layer check, which passes when this fails on the game header: the engine must not
// see the game. The engine header comes first so that a broken engine root fails the check instead.
#include "engine/scene/Component.h"
#include "game/core/GeneralEvents.h"
