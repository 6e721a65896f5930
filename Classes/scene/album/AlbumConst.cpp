/*
 * Defines the album's shared colours in one place, each as red, green and blue.
 */
#include "scene/album/AlbumConst.h"

namespace album {

const engine::Color3B AlbumConst::ColorText(0, 0, 0);
const engine::Color3B AlbumConst::ColorDescriptionText(71, 71, 71);
const engine::Color3B AlbumConst::ColorLockSprite(20, 20, 20);
const engine::Color3B AlbumConst::ColorCondText(109, 60, 20);

}  // namespace album
