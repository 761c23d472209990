/*
 * Raises the strip's shared count on enable and lowers it on disable.
 */
#include "game/services/BannerCover.h"

#include "game/services/BannerStrip.h"

namespace game {

void BannerCover::OnEnable() { BannerStrip::CountIn(); }

void BannerCover::OnDisable() { BannerStrip::CountOut(); }

}  // namespace game
