#include "view3d/atlaspages.h"

#include <GL/gl.h>

namespace {

void MakePage(GLuint &name, int edge)
{
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, edge, edge, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

}  // namespace

void AtlasPages::Put(int page, int x, int y, const QImage &picture)
{
    if (page < 0 || picture.format() != QImage::Format_RGBA8888 || x < 0 || y < 0 ||
        x + picture.width() > pageEdge_ || y + picture.height() > pageEdge_)
        return;
    if (size_t(page) >= textures_.size())
        textures_.resize(size_t(page) + 1, 0);
    GLuint &name = textures_[size_t(page)];
    if (name == 0)
        MakePage(name, pageEdge_);
    else
        glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, GLint(picture.bytesPerLine() / 4));
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, picture.width(), picture.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.constBits());
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

unsigned AtlasPages::Texture(int page) const
{
    return page >= 0 && size_t(page) < textures_.size() ? textures_[size_t(page)] : 0;
}

void AtlasPages::Release()
{
    for (GLuint name : textures_)
        if (name != 0)
            glDeleteTextures(1, &name);
    textures_.clear();
}

size_t AtlasPages::Bytes() const
{
    size_t made = 0;
    for (GLuint name : textures_)
        made += name != 0;
    return made * size_t(pageEdge_) * size_t(pageEdge_) * 4;
}
