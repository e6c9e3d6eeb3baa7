#include "view3d/cursor.h"

#include "app/forma.h"
#include "view3d/glsurface.h"

void SetFormCursor(TForma &form, const QCursor &cursor)
{
    form.setCursor(cursor);
    if (form.glSurface)
        form.glSurface->setCursor(cursor);
}

HourglassCursor::HourglassCursor(TForma &form) : form_(form), previous_(form.cursor())
{
    SetFormCursor(form_, Qt::WaitCursor);
}

HourglassCursor::~HourglassCursor() { SetFormCursor(form_, previous_); }
