#pragma once

// The user turning the webcam on by hand: where the system asks the user
// itself (a prompt of its own), the camera is asked for; on a desktop
// without one the act is the user's yes. GUI thread.
class CameraConsent
{
public:
    // Whether the camera may be used now; asks for it when it may not yet.
    static bool AllowByHand();
};
