/*
 * Builds a small fixed looks table in which the words overlap on purpose of the tests:
 * "close_button" holds both a shape's word and a plate's, and "tinted/crate" begins with the
 * tinted prefix. Changing a word or colour here changes what the pixel checks expect.
 */
#pragma once
// The stand-in pictures' looks the desktop's tests draw with.
#include "platform/desktop/PlaceholderLooks.h"

namespace Testing {

inline Engine::Desktop::PlaceholderLooks TestLooks() {
    return {.shapes = {{"close", "cross", {0.86f, 0.24f, 0.20f}},
                       {"up", "chevron", {0.96f, 0.98f, 1.00f}},
                       {"green", "rounded_square", {0.36f, 0.78f, 0.22f}},
                       {"blue", "rounded_square", {0.22f, 0.55f, 0.92f}},
                       {"ball", "ball_with_knob", {0.40f, 0.40f, 0.50f}},
                       {"glow", "star", {1.00f, 0.86f, 0.20f}},
                       {"tinted/crate", "diamond", {0.74f, 0.52f, 0.30f}}},
            .plates = {{"button", {0.30f, 0.70f, 0.34f}}, {"plate", {0.96f, 0.92f, 0.82f}}, {"row", {0.90f, 0.82f, 0.66f}}},
            .tintedPrefix = "tinted/"};
}

}  // namespace Testing
