#pragma once

#include <GL/gl.h>

// Binds a 2D texture and gives it one filter for magnification and
// minification alike.
inline void BindFiltered(GLuint texture, GLint filter)
{
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
}

inline void BindNearest(GLuint texture)
{
    BindFiltered(texture, GL_NEAREST);
}
