#pragma once
// Puts the whole simulated Java side on the host at once, with its defaults for a player: every activity
// method registered, the cloud store answering from the sample data, ads ready and videos rewarded,
// purchases bought, sign-in succeeding, notifications kept pending, second-activity commands recorded (the
// bonus ad "Ad01" answered 1, the TV video "AdTV" 2), the sound system reported ready on the Java thread.
namespace host {

class JavaHost;

void installSimulatedServices(JavaHost& host);

}  // namespace host
