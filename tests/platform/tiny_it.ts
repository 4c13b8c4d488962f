<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name></name>
    <message id="Module.KYes">
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message id="KNo">
        <source>No</source>
        <translation>Bare key, never used</translation>
    </message>
</context>
</TS>
