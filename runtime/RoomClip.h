#pragma once
// The RoomClip (`Gamemc`): one labelled frame per View, frame 1 the start-up `startRoom`.
// Its frame layout, its View scripts (`enterView`), the navigation handlers and the inventory's
// press and release (`mpress`, `mless`) are built here from the room description.
#include "platform/display/Symbol.h"
#include "runtime/RoomDescription.h"

namespace mk {

class SymbolBuilder;

// The symbol of a room: views on frames 2.., with the controls and icons on every frame.
// Clips made from it carry a RoomContext and run the room's rules.
SymbolPtr buildRoomSymbol(RoomDescriptionPtr room, SymbolBuilder& symbols);

// The handlers, exposed for the navigation tests and the kinds that share them.
void closebtnfun(RoomContext& room);
void downbtnfun(RoomContext& room);
void gateiconfun(RoomContext& room);
// The row of three hubs: img1 <-> img2 <-> img3.
void rightbtnfun(RoomContext& room);
void leftbtnfun(RoomContext& room);

}  // namespace mk
