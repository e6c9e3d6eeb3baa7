#include "app/startup.h"

#include "app/forma.h"
#include "app/keyboardhandover.h"
#include "fileops/fmattr.h"
#include "fileops/fmdialog.h"
#include "panel/fmmanazer.h"
#include "panel/selectiondialog.h"
#include "platform/gldriverwarmup.h"

ProgramWindows::ProgramWindows(const std::string &startDirectory, const std::string &startObject,
                               DriveSource driveSource)
{
    // The OpenGL driver loads while the windows are being built, before the
    // scene view makes the rendering context: the main window's creation
    // handler comes last, once the driver is there.
    platform::GlDriverWarmUp glDriver;
    main_ = std::make_unique<TForma>(std::move(driveSource));
    filePanel_ = std::make_unique<TFmManazer>(main_->Nav(), main_.get());
    filePanel_->FormCreate();
    selection_ = std::make_unique<TfmVyber>(main_.get(), main_->Nav(), filePanel_.get());
    attributes_ = std::make_unique<TFmAttr>(main_.get());
    input_ = std::make_unique<TFmDialog>(main_.get());
    glDriver.Wait();
    main_->FormCreate();
    main_->UseWindows(*filePanel_, *selection_, *attributes_, *input_);
    selection_->UseKeyboardReturn(*new KeyboardHandover(*main_));
    if (!startObject.empty())
        main_->Nav().ShowObject(startDirectory + startObject);
    else if (!startDirectory.empty())
        main_->Nav().OpenDirectory(startDirectory);
    main_->show();
    main_->FitFrameOnScreen();
}

ProgramWindows::~ProgramWindows()
{
    input_.reset();
    attributes_.reset();
    selection_.reset();
    filePanel_.reset();
    main_->FormDestroy();
    main_.reset();
}
