#pragma once

#include "engine/core/machine/input.h"

/// Whole gestures, queued at once. They have been played out when the input has no queued events left.
namespace Engine::Gestures {

void QueueTap(Input& input, Base::Vec2 position);
/// A finger that moves at an even pace for the given number of frames, and is then lifted.
void QueueDrag(Input& input, Base::Vec2 from, Base::Vec2 to, int frames);
/// Two fingers to the left and right of the centre, whose distance changes evenly. They press no control.
void QueuePinch(Input& input, Base::Vec2 centre, float fromSpan, float toSpan, int frames);
/// One step of such a pinch.
void QueuePinchStep(Input& input, TouchPhase phase, Base::Vec2 centre, float span);
void QueueKeyStroke(Input& input, Key key);

}  // namespace Engine::Gestures
