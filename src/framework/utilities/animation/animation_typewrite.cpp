#include "framework/utilities/animation/animation_typewrite.h"

#include "base/text.h"

namespace Quorbit {

AnimationTypewrite::AnimationTypewrite(std::string text, float letterPause)
    : fullText(std::move(text)), fullLength(Base::CountCodePoints(fullText)), characterPause(letterPause) {
    currentText.reserve(fullText.size());
    RevealAllWhenUnpaused();
}

void AnimationTypewrite::Rewind() {
    state = State::Stop;
    animationTime = characterPause;
    currentText.clear();
    characterIndex = 0;
    nextByte = 0;
    RevealAllWhenUnpaused();
}

void AnimationTypewrite::Restart(const std::string* text) {
    if (text) {
        fullText = *text;
        fullLength = Base::CountCodePoints(fullText);
    }
    Rewind();
    state = State::Play;
}

void AnimationTypewrite::Update(float deltaTime) {
    if (IsComplete() || state != State::Play) return;
    if (animationTime > characterPause) {
        animationTime -= characterPause;
        if (characterIndex < fullLength) {
            const std::size_t start = nextByte;
            Base::DecodeNext(fullText, nextByte);
            currentText.append(fullText, start, nextByte - start);
            ++characterIndex;
        } else {
            state = State::Stop;
        }
    }
    animationTime += deltaTime;
    totalAnimationTime += deltaTime;
}

void AnimationTypewrite::RevealAllWhenUnpaused() {
    if (characterPause >= 0.0f) return;
    currentText = fullText;
    characterIndex = fullLength;
    nextByte = fullText.size();
}

}  // namespace Quorbit
