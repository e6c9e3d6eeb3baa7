#pragma once

#include "bench/running_program.h"
#include "tests/support/scene_insides.h"

#include <QCoreApplication>
#include <stdexcept>
#include <string>

// Opens the directory in the current view the way a view re-read does, then
// puts every object at its place and the camera where auto-move would rest
// behind the middle entry.
inline void OpenSettled(const std::string &path, int entryCount)
{
    // A window size set just before would otherwise arrive after the
    // placing below and lay the entries out anew, to glide while measured.
    QCoreApplication::processEvents();
    Nav().OpenDirectory(path);
    if (Nav().Listing().count != entryCount)
        throw std::runtime_error("listing holds " + std::to_string(Nav().Listing().count) + " entries");
    Nav().SelectEntry(entryCount / 2);
    for (int i = 0; i < Nav().Listing().count; ++i)
        Insides(View()).Places().entries[i].drawPos = View().Places().entries[i].layoutPos;
    Vec3 target = View().Places().entries[size_t(Nav().CurrentIndex())].drawPos;
    Insides(View()).State().camera.cameraPos = target + Vec3{0, 0, View().State().camera.followDistance};
    CameraState &camera = Insides(View()).State().camera;
    camera.heading.yaw = camera.heading.pitch = 0;
}
