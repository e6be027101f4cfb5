#pragma once
#include <cstdint>

// Root of every game object and object list: it carries the playfield's edges (the
// 1024 x 768 field in screen-centred coordinates) and the limits 20 pixels beyond them.
class CCBase {
public:
    int32_t tag = 0;
    float rightEdge = 512.0f;
    float rightLimit = 532.0f;
    float leftEdge = -512.0f;
    float leftLimit = -532.0f;
    float topEdge = 384.0f;
    float topLimit = 404.0f;
    float bottomEdge = -384.0f;
    float bottomLimit = -404.0f;
    int32_t reserved[2] = {0, 0};
    float lifeTime = 0.0f;
};
