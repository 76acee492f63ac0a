/*
 * Turns whole gestures into touch and key events on an Input's queue. Strokes put a frame break
 * after each step but the last, so one call plays out over several frames.
 */
#include "engine/core/machine/gestures.h"

namespace Engine::Gestures {
namespace {

/// Calls `step` with each phase of a stroke and how far along it is, from 0 to 1, a frame apart.
template <class Step>
void QueueStroke(Input& input, int frames, TouchPhase lastPhase, Step step) {
    step(TouchPhase::Began, 0.0f);
    input.QueueFrameBreak();
    for (int frame = 1; frame <= frames; ++frame) {
        // With 4 frames the progress is 0.25, 0.5, 0.75 and 1. With 0, as for a tap, the loop is
        // skipped and nothing is divided by zero.
        step(TouchPhase::Moved, static_cast<float>(frame) / static_cast<float>(frames));
        input.QueueFrameBreak();
    }
    step(lastPhase, 1.0f);
}

}  // namespace

void QueueTap(Input& input, Base::Vec2 position) {
    QueueDrag(input, position, position, 0);
}

void QueueDrag(Input& input, Base::Vec2 from, Base::Vec2 to, int frames) {
    QueueStroke(input, frames, TouchPhase::Ended,
                [&](TouchPhase phase, float progress) { input.QueueTouch(0, phase, from + (to - from) * progress); });
}

void QueuePinch(Input& input, Base::Vec2 centre, float fromSpan, float toSpan, int frames) {
    QueueStroke(input, frames, TouchPhase::Cancelled, [&](TouchPhase phase, float progress) {
        QueuePinchStep(input, phase, centre, glm::mix(fromSpan, toSpan, progress));
    });
}

void QueuePinchStep(Input& input, TouchPhase phase, Base::Vec2 centre, float span) {
    // A span of 100 puts the fingers 50 pixels to either side of the centre.
    const Base::Vec2 offset(span / 2, 0);
    input.QueueTouch(0, phase, centre - offset, /*pressesControls=*/false);
    input.QueueTouch(1, phase, centre + offset, /*pressesControls=*/false);
}

void QueueKeyStroke(Input& input, Key key) {
    // No break is needed between the two: Input holds a release back while the press is new in the
    // same frame.
    input.QueueKey(key, true);
    input.QueueKey(key, false);
}

}  // namespace Engine::Gestures
