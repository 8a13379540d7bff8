// The answer to a touch on a locked variant: a bright ding, whether or not a video follows, so
// that a child never touches a lock and hears nothing.
#pragma once

namespace game {

void AnswerLockedTap();

}  // namespace game
