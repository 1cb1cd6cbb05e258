#pragma once
// The campaign's answers to the layers below and to the world map, installed by the game start
// once the campaign's managers are in the registry: the battle flow's way back to the field a
// battle started from and its questions about outposts, the world map's field shows, the scene
// manager's field leave, and the buy-tries window of the error tips.
namespace kt {

void installCampaignServices();

} // namespace kt
