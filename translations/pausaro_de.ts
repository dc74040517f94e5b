<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Saver</name>
    <message>
        <source>The Pausaro screen saver is showing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: psaroscr /s | /c | -root [-window-id ID]
Pausaro&apos;s screen saver of moving exercise pictures.

  /s             run the saver over every monitor, the pictures on the pointer&apos;s
                 monitor
  /c             the saver&apos;s settings (its password)
  -root          draw into the window XScreenSaver gives ($XSCREENSAVER_WINDOW, or
                 -window-id ID); without either it refuses
  -h, --help     show this help
  -v, --version  show the version

Anything else ends at once.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old password incorrect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New password failed retype verify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New password too long
Maximum length  %1 chars</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Training</name>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are %1% through this training program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You were not able to write to the file which records that you have done the training (%1) and will need to go through it again. Please inform your computer department of this problem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you for doing this training, %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please contact %1 if you have any safety related questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please contact %1 on %2 if you have any safety related questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version: %1.%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the fifth day you have been prompted to do this training. This program will remain on your screen until you register that you have done the training. Please do it now, it will not take long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program will keep appearing until you complete this training. If after 5 days you have not completed it, this screen will remain on your screen until you have done it. Please do it now, it will not take long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is important that you complete this training. It will not take long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No training files are available, please contact your network administrator or Corvale Ltd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not yet completed this training package. Do you want to exit anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have completed this training package but have not registered it. Do you want to exit without registering?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not completed all of this training. Do you want to register anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File successfully saved. This program will now be closed down.  Thank you for completing this training.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please contact Corvale Ltd if you have any safety related questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: ergovana [/register]
       ergovana --report [FILE] [--csv] [--expected LIST]
Pausaro&apos;s computer-safety training.

Without arguments the training is shown to browse; nothing is recorded.
  /register        the compulsory training for a log-on entry: shown only when it is due,
                   put off on at most four days, and recorded in the completion file
  --report [FILE]  print who completed the training, by group, from FILE or the
                   completion file PSARO.INI names; the file is only read
  --csv            the report as CSV (status,group,name,user_id,date)
  --expected LIST  also list who has not completed it: LIST is a file of user ids,
                   one a line, or group:NAME for the members of a Unix group
  -h, --help       show this help
  -v, --version    show the version

The &quot;Training&quot; section of PSARO.INI beside the program sets how often it is due.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrainingPages</name>
    <message>
        <source>Why is computer safety important to you?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pausaro provides instant access to safety information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pausaro guides you through this easy to use training</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents of this training program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information gives you the power to change the way you work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is good posture?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Pausaro to stop the slide into bad posture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How can you obtain a good posture?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pausaro helps you obtain a good posture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing the way you work improves your health</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pausaro helps you learn a new way of working</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing your work routine for better health</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pausaro reminds you to take regular breaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make your computer screen more ergonomic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make your keyboard more ergonomic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pausaro protects you from keyboard injuries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make your chair more ergonomic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pausaro protects you from postural pains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make your work space more ergonomic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pausaro helps you help yourself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avoiding glare and reflections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pausaro provides health and safety information to your screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make your mouse more ergonomic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can make Pausaro hide using your mouse or keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer injuries and how to avoid them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pausaro helps you avoid computer related injuries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avoiding &apos;RSI&apos; and &apos;WRULDs&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pausaro protects you from RSI and WRULDs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avoiding back and neck pain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pausaro protects you from back and neck pain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avoiding eye-strain, stress and headaches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pausaro protects you from eye strain and stress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eye tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pausaro protects you from eye-strain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How does Pausaro help you stay healthy?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pausaro changes the way you work and keeps you healthy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A brief guide to the UK regulations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program gives access to relevant health &amp;&amp; safety information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you have any further questions or problems?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pausaro reduces the risk of injuries into the future</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pausaro::saver::BlankScreen</name>
    <message>
        <source>Pausaro screen saver</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pausaro::saver::Password</name>
    <message>
        <source>Pausaro screen saver password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a password for this screen saver.  This password is specifically for this screen saver. Please remember it or you will have to stop using this screen saver.  You should use the same password which you use for your other screen savers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Password Retyped:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pausaro::saver::SetupForm</name>
    <message>
        <source>Pausaro screen saver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pausaro Exercise Screen Saver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set/change Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pausaro::viewer::frmTraining</name>
    <message>
        <source>You are 0% through this training program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go back to the &amp;Previous screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to the &amp;Next screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Jump to a specific page &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump to a specific page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illustration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please work through this short training package on computer safety. This training will tell you how you can protect yourself from computer related injuries and discomforts. You will learn how to use computer in a safe way so that you feel and work better.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press here to &amp;start the training</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press here to do the training &amp;later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Training complete, thank you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you for completing this training</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please press the &apos;Exit&apos; button to return to your work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pausaro - active protection from computer injuries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registering your completion of this training</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You should now register that you have completed and understood this training, please enter your name in the box below. It is important that you register or you may be asked to repeat the training.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I have completed and understood this computer training.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your &amp;user ID (log on name):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your user ID (log on name)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Your group/department:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your group/department</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register and exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filled in with your log-on name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pausaro::widgets::HelpViewer</name>
    <message>
        <source>Pausaro Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
