#pragma once

#include <string>

namespace Quorbit {

/// Reveals a text one character at a time, at most one for each Update, once more than the pause has passed since
/// the last. A negative pause reveals it all at once.
class AnimationTypewrite {
public:
    enum class State { Stop, Play };

    AnimationTypewrite(std::string text, float letterPause);

    /// What has been revealed so far.
    const std::string& GetText() const { return currentText; }
    const std::string& GetFullText() const { return fullText; }
    bool IsComplete() const { return characterIndex >= fullLength; }
    /// The time that has passed while it played.
    float GetTotalDuration() const { return totalAnimationTime; }
    State GetState() const { return state; }

    void Play() { state = State::Play; }
    void Stop() { state = State::Stop; }
    /// Starts over with nothing shown. The next Update only counts time.
    void Rewind();
    /// Plays from the start, of another text when one is given.
    void Restart(const std::string* text = nullptr);
    void Update(float deltaTime);

private:
    void RevealAllWhenUnpaused();

    std::string currentText;
    std::string fullText;
    State state = State::Stop;
    /// Counted in characters, as is the length.
    std::size_t characterIndex = 0;
    std::size_t fullLength = 0;
    /// Where the next character begins in `fullText`.
    std::size_t nextByte = 0;
    float animationTime = 0.0f;
    float totalAnimationTime = 0.0f;
    float characterPause = 0.0f;
};

}  // namespace Quorbit
