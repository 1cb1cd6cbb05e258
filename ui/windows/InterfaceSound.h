#pragma once
// The one way an interface sound is played. It sits beside the framework's sound hook, so the
// window bases (a close button's back sound) and the widget helpers above them reach it alike.
#include <string_view>

namespace kt {
namespace engine {
class AudioSource;
}

namespace widget {

// A name of SoundDefine (a file of the sound folder), through the framework's sound service, on
// the shared effect source or on a source of the caller's own (stopped with it), looping with
// `loop`.
void playSound(std::string_view name, engine::AudioSource* source = nullptr, bool loop = false);

} // namespace widget
} // namespace kt
