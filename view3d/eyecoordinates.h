#pragma once

#include <GL/gl.h>

// The identity model-view matrix for as long as arrays of eye coordinates
// draw, the client arrays' state put back after.
class EyeCoordinates {
public:
    EyeCoordinates()
    {
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    }
    ~EyeCoordinates()
    {
        glPopClientAttrib();
        glPopMatrix();
    }
    EyeCoordinates(const EyeCoordinates &) = delete;
    EyeCoordinates &operator=(const EyeCoordinates &) = delete;
};
