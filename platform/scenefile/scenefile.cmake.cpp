// Keeps the scene-file library non-empty while it grows.
