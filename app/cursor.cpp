#include "app/cursor.h"

#include "app/forma.h"
#include "view3d/glsurface.h"
#include "view3d/sceneview.h"

void SetFormCursor(TForma &form, const QCursor &cursor)
{
    form.setCursor(cursor);
    form.View().Surface()->setCursor(cursor);
}

HourglassCursor::HourglassCursor(TForma &form) : form_(form), previous_(form.cursor())
{
    SetFormCursor(form_, Qt::WaitCursor);
}

HourglassCursor::~HourglassCursor() { SetFormCursor(form_, previous_); }
