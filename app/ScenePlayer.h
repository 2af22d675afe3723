#pragma once
// The game's own player (the `Player` prefab: body, camera, hands, SC_FPSController) brought
// into a scene that has none, for walking a scene on its own (`--scene`) and for tests.
namespace nd {

class GameObject;
class SceneLibrary;
class World;

// One instance of the Player prefab standing at the object named "PlayerStart" when the scene
// has one, else below the eye of the scene's camera, facing where either faces. Its camera
// outranks a scene's own overview camera. Null (the loader said why) when the prefab cannot be
// read.
GameObject* addScenePlayer(World& world, const SceneLibrary& library);

}  // namespace nd
