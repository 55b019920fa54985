#include "authorize/CameraConsent.h"

#include "CPublicFunction.h"

bool CameraConsent::AllowByHand()
{
    using PXBase::CPublicFunction;
    if (CPublicFunction::IsWebcamAuthorized())
        return true;
    // Asked only while not granted: a granted camera's request would open
    // the system's privacy pane.
    CPublicFunction::RequestWebcamAccess();
    return CPublicFunction::IsWebcamAuthorized();
}
