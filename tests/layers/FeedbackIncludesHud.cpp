// Compiled only by the game's layer check, which passes when this fails on the HUD header: the sound layer
// sits below the HUD and must not see it. Headers of its own layer and below come first, so a broken layer
// root fails the check instead.
#include "game/core/CoinFlightTiming.h"
#include "game/feedback/HoleSoundSystem.h"
#include "game/hud/levelend/CoinsGoUp.h"
