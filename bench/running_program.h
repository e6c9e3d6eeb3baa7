#pragma once

// The program's windows as the benchmarks run them, created and destroyed
// the way main() does, and their parts.
#include "app/forma.h"
#include "app/startup.h"
#include "view3d/sceneview.h"

#include <memory>

inline std::unique_ptr<ProgramWindows> &RunningWindows()
{
    static std::unique_ptr<ProgramWindows> windows;
    return windows;
}

inline void CreateWindows() { RunningWindows() = std::make_unique<ProgramWindows>(); }
inline void DestroyWindows() { RunningWindows().reset(); }
inline TForma &MainWindow() { return RunningWindows()->Main(); }
inline SceneView &View() { return MainWindow().View(); }
inline Navigator &Nav() { return MainWindow().Nav(); }
