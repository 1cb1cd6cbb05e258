#pragma once
// A chat message's words as pieces of a rich line, the same in every chat view: a voice message is
// its tag and length; a system text (only the server writes them) keeps its links; a player's
// words are one plain piece, escaped, with no links and no markup of their own.
#include "features/chat/RichTextView.h"

namespace kt {

class ChatVo;

// The voice tag and the length of a voice message; nothing for any other.
void addVoiceTag(RichLine& line, const ChatVo& vo);
// The message's line; `specialLinks` marks the pieces of a system text as the special line's.
RichLine chatMessageLine(const ChatVo& vo, bool specialLinks);

} // namespace kt
