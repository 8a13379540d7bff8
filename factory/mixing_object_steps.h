// Small steps on scene objects that the mixing mode and its fruit popup take many times: an
// entry of a list, a child, showing, animators, colliders, tints, cues and the shared sparkles.
// Scene data that lacks a piece is told once in the log and the step is skipped, so a broken
// scene never stops a child's game.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "frame/drag.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_ref.h"

namespace game {

class IceCreamMaking_F_Live;

// Entry `index` of a list of objects, or nullptr (logged once with the list's name and index).
engine::GameObject* EntryOf(const std::vector<engine::ObjectRef>& list, int index, std::string_view list_name);
// Child `index` of `parent`, or nullptr (logged once).
engine::GameObject* ChildOf(engine::GameObject* parent, int index);

void SetShown(engine::GameObject* object, bool shown);
void ShowAll(const std::vector<engine::ObjectRef>& list, bool shown);
void SetAnimatorEnabled(engine::GameObject* object, bool enabled);
// Plays the animator's `state` from its start (a disabled animator waits there); an unknown
// state is logged.
void PlayStateFromStart(engine::GameObject* object, std::string_view state);
void SetColliderEnabled(engine::GameObject* object, bool enabled);
// Turns a button off: its collider, and its screen button when it has one.
void DisableButton(engine::GameObject* object);
void SetSortingOrder(engine::GameObject* object, int order);
void Tint(engine::GameObject* object, engine::Color color);

void PlayCues(std::initializer_list<Cue> cues);
// The factory controller, or nullptr (logged once) when the scene has none.
IceCreamMaking_F_Live* FactoryController();
// Plays the factory controller's shared celebration sparkles `TaskParticles`[i].
void PlayTaskParticles(std::initializer_list<int> indices);

}  // namespace game
