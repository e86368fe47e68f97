; SPDX-License-Identifier: GPL-3.0-or-later
; The free data set's AdLib sound driver.
;
; Entered as an interrupt handler with AH = request and AL = argument:
;   AH = 0  tick (about 72.8 times a second)
;   AH = 2  stop everything
;   AH = 3  start tune AL
;   AH = 4  start effect AL
; Every register is preserved. All state lives in this image. The chip is
; programmed through ports 388h (register select) and 389h (data) only.
;
; Voices 0-5 play music on channels 0-5; voices 6-8 play effects on
; channels 6-8, so an effect never interrupts the music.

bits 16
org 0

%include "notes.inc"
%include "sequence.inc"

REQ_TICK   equ 0
REQ_STOP   equ 2
REQ_TUNE   equ 3
REQ_EFFECT equ 4

MUSIC_VOICES  equ 6
EFFECT_VOICES equ 3
VOICES        equ MUSIC_VOICES + EFFECT_VOICES
EVENT_GUARD   equ 64           ; events per voice and tick before a sequence counts as broken

; One voice's state, VOICE_SIZE bytes.
V_ACTIVE equ 0                 ; byte: 1 while the voice plays
V_CHAN   equ 1                 ; byte: its chip channel
V_PTR    equ 2                 ; word: next event
V_START  equ 4                 ; word: the loop mark
V_RET    equ 6                 ; word: where BACK returns to
V_WAIT   equ 8                 ; word: ticks until the next event
V_TRANS  equ 10                ; byte: transposition
V_SLIDE  equ 11                ; byte: signed pitch change per tick
V_FNUM   equ 12                ; word: frequency number (10 bits)
V_BLOCK  equ 14                ; byte: octave block (0-7)
V_KEY    equ 15                ; byte: 20h while the note is keyed on
V_SPEED  equ 16                ; byte: ticks per step
V_LOOPS  equ 17                ; byte: 1 for music (loops), 0 for effects (ends)
V_VOL    equ 18                ; byte: attenuation added to the instruments it loads
VOICE_SIZE equ 19

entry:
        pusha
        push ds
        push es
        push cs
        pop ds
        push cs
        pop es
        cld
        cmp byte [ready], 0
        jne .dispatch
        call init_chip
.dispatch:
        cmp ah, REQ_TICK
        je .tick
        cmp ah, REQ_STOP
        je .stop
        cmp ah, REQ_TUNE
        je .tune
        cmp ah, REQ_EFFECT
        jne .done
        call start_effect
        jmp .done
.tick:  call tick
        jmp .done
.stop:  call stop_all
        jmp .done
.tune:  call start_tune
.done:  pop es
        pop ds
        popa
        iret

; ---------------------------------------------------------------- the chip

; Writes AH into chip register AL.
opl_write:
        push dx
        mov dx, 0x388
        out dx, al
        inc dx
        xchg al, ah
        out dx, al
        xchg al, ah
        pop dx
        ret

init_chip:
        push ax
        mov ax, 0x2001                 ; waveform select on
        call opl_write
        mov ax, 0x0008
        call opl_write
        mov ax, 0x00BD                 ; melodic mode, no depth boosts
        call opl_write
        mov byte [ready], 1
        pop ax
        ret

; BL = channel; returns BX = its modulator's operator offset.
operator_of:
        xor bh, bh
        mov bl, [operator_offsets + bx]
        ret

; Silences channel BL at once: both operators fully attenuated with the
; fastest release and the half-sine waveform, then key off. (At rest in the
; full sine an operator still puts out -1 through the lower half of its
; phase, so a silenced chip would hum with a small offset; the half-sine
; puts out nothing there. Every instrument loads its own waveforms.)
silence_channel:
        push ax
        push bx
        push cx
        mov cl, bl
        call operator_of
        mov al, 0x40
        add al, bl
        mov ah, 0x3F
        call opl_write
        add al, 3
        call opl_write
        mov al, 0x80
        add al, bl
        mov ah, 0x0F
        call opl_write
        add al, 3
        call opl_write
        mov al, 0xE0
        add al, bl
        mov ah, 1
        call opl_write
        add al, 3
        call opl_write
        mov al, 0xB0
        add al, cl
        xor ah, ah
        call opl_write
        pop cx
        pop bx
        pop ax
        ret

; Silences channels CL .. CH-1 and stops their voices.
silence_range:
        push ax
        push bx
        push cx
        push di
.next:  cmp cl, ch
        jae .end
        mov bl, cl
        call silence_channel
        mov al, VOICE_SIZE
        mul cl
        mov di, voices
        add di, ax
        mov byte [di + V_ACTIVE], 0
        inc cl
        jmp .next
.end:   pop di
        pop cx
        pop bx
        pop ax
        ret

; ---------------------------------------------------------------- requests

stop_all:
        mov cx, VOICES << 8
        jmp silence_range

; AL = tune number.
start_tune:
        mov cx, MUSIC_VOICES << 8
        call silence_range
        cmp al, TUNE_NUMBERS
        jae .end
        xor ah, ah
        mov bx, ax
        mov bl, [tune_map + bx]
        shl bx, 1
        mov si, [tunes + bx]
        xor cl, cl
        mov ch, MUSIC_VOICES
        mov dl, 1
        call start_song
.end:   ret

; AL = effect number.
start_effect:
        cmp al, EFFECT_NUMBERS
        jae .end
        xor ah, ah
        mov bx, ax
        mov bl, [effect_map + bx]
        shl bx, 1
        mov si, [effects + bx]
        test si, si
        jz .end
        mov cx, (VOICES << 8) | MUSIC_VOICES
        call silence_range
        mov ch, EFFECT_VOICES
        xor dl, dl
        call start_song
.end:   ret

; SI = song (0: none), CL = first channel, CH = most voices, DL = loops.
start_song:
        test si, si
        jz .end
        lodsb
        mov dh, al                     ; speed
        lodsb
        cmp al, ch
        jbe .count
        mov al, ch
.count: mov ch, al
        mov al, VOICE_SIZE
        mul cl
        mov di, voices
        add di, ax
.voice: test ch, ch
        jz .end
        lodsw
        mov [di + V_PTR], ax
        mov [di + V_START], ax
        mov [di + V_RET], ax
        mov [di + V_CHAN], cl
        mov [di + V_SPEED], dh
        mov [di + V_LOOPS], dl
        mov word [di + V_WAIT], 1
        mov word [di + V_TRANS], 0     ; transposition and slide
        mov byte [di + V_VOL], 0
        mov byte [di + V_KEY], 0
        mov byte [di + V_ACTIVE], 1
        add di, VOICE_SIZE
        inc cl
        dec ch
        jmp .voice
.end:   ret

; ---------------------------------------------------------------- the tick

tick:
        mov di, voices
        mov cx, VOICES
.voice: cmp byte [di + V_ACTIVE], 0
        je .next
        call apply_slide
        dec word [di + V_WAIT]
        jnz .next
        call run_events
.next:  add di, VOICE_SIZE
        loop .voice
        ret

apply_slide:
        mov al, [di + V_SLIDE]
        test al, al
        jz .end
        cmp byte [di + V_KEY], 0
        je .end
        cbw
        add ax, [di + V_FNUM]
        mov bl, [di + V_BLOCK]
        cmp ax, 1023                   ; past the block: one octave up, half the number
        jle .low
        cmp bl, 7
        jae .top
        inc bl
        shr ax, 1
        jmp .store
.top:   mov ax, 1023
        jmp .store
.low:   cmp ax, 256                    ; below: one octave down, twice the number
        jge .store
        test bl, bl
        jz .floor
        dec bl
        shl ax, 1
        jmp .store
.floor: cmp ax, 16
        jge .store
        mov ax, 16
.store: mov [di + V_FNUM], ax
        mov [di + V_BLOCK], bl
        call write_pitch
.end:   ret

; Runs the voice at DI until it reaches a note or a rest.
run_events:
        push cx
        mov cl, EVENT_GUARD
.event: dec cl
        jz .broken
        mov si, [di + V_PTR]
        lodsb
        cmp al, CMD_FIRST
        jae .command
        mov bl, al
        lodsb
        mov [di + V_PTR], si
        mul byte [di + V_SPEED]
        test ax, ax
        jnz .timed
        inc ax
.timed: mov [di + V_WAIT], ax
        mov al, bl
        test al, al
        jz .rest
        add al, [di + V_TRANS]
        call note_on
        jmp .end
.rest:  call key_off
        jmp .end
.command:
        mov [di + V_PTR], si
        call run_command
        cmp byte [di + V_ACTIVE], 0    ; a voice that ended reads no further
        jne .event
        jmp .end
.broken:
        call end_voice
.end:   pop cx
        ret

; AL = command, SI just past it; updates V_PTR.
run_command:
        cmp al, CMD_INST
        jne .not_inst
        lodsw
        mov [di + V_PTR], si
        mov si, ax
        jmp load_instrument
.not_inst:
        cmp al, CMD_TRANS
        jne .not_trans
        lodsb
        mov [di + V_TRANS], al
        mov [di + V_PTR], si
        ret
.not_trans:
        cmp al, CMD_SLIDE
        jne .not_slide
        lodsb
        mov [di + V_SLIDE], al
        mov [di + V_PTR], si
        ret
.not_slide:
        cmp al, CMD_VOL
        jne .not_vol
        lodsb
        mov [di + V_VOL], al
        mov [di + V_PTR], si
        ret
.not_vol:
        cmp al, CMD_PHRASE
        jne .not_phrase
        lodsw
        mov [di + V_RET], si
        mov [di + V_PTR], ax
        ret
.not_phrase:
        cmp al, CMD_BACK
        jne .not_back
        mov ax, [di + V_RET]
        mov [di + V_PTR], ax
        mov byte [di + V_TRANS], 0     ; a phrase's transposition ends with it
        ret
.not_back:
        cmp al, CMD_MARK
        jne .not_mark
        mov [di + V_START], si
        ret
.not_mark:
        cmp al, CMD_LOOP
        jne end_voice                  ; DONE, or a byte that means nothing
        cmp byte [di + V_LOOPS], 0
        je end_voice
        cmp di, voices
        je restart_music
        mov ax, [di + V_START]
        mov [di + V_PTR], ax
        mov byte [di + V_TRANS], 0
        ret

; The first voice came to its end: every music voice goes back to its mark.
; The first voice itself runs on at once; the others have their next event
; on this same tick, since they are processed after it.
restart_music:
        push bx
        push cx
        mov bx, voices
        mov cx, MUSIC_VOICES
.voice: mov ax, [bx + V_START]
        mov [bx + V_PTR], ax
        mov byte [bx + V_TRANS], 0
        cmp bx, di
        je .next
        mov word [bx + V_WAIT], 1
.next:  add bx, VOICE_SIZE
        loop .voice
        pop cx
        pop bx
        ret

end_voice:
        call key_off
        mov byte [di + V_ACTIVE], 0
        ret

; SI = instrument, for the voice at DI.
load_instrument:
        push cx
        call key_off
        mov bl, [di + V_CHAN]
        call operator_of
        mov cx, 0x0420                 ; four register pairs from 20h, 20h apart
.pair:  mov al, cl
        add al, bl
        mov ah, [si]
        cmp cl, 0x40
        jne .mod
        test byte [si + 8], 1          ; additive: the modulator is heard too
        jz .mod
        call soften
.mod:   call opl_write
        add al, 3
        mov ah, [si + 1]
        cmp cl, 0x40
        jne .car
        call soften
.car:   call opl_write
        add si, 2
        add cl, 0x20
        dec ch
        jnz .pair
        mov al, 0xE0
        add al, bl
        mov ah, [si]
        call opl_write
        add al, 3
        mov ah, [si + 1]
        call opl_write
        mov al, 0xC0
        add al, [di + V_CHAN]
        mov ah, [si + 2]
        call opl_write
        pop cx
        ret

; AH = an operator's level byte (scaling and attenuation); the voice's volume
; is added to the attenuation, which stops at its quietest.
soften:
        push bx
        mov bl, ah
        and bl, 0xC0
        and ah, 0x3F
        add ah, [di + V_VOL]
        jc .quietest
        cmp ah, 0x3F
        jbe .keep
.quietest:
        mov ah, 0x3F
.keep:  or ah, bl
        pop bx
        ret

; AL = note number.
note_on:
        push ax
        call key_off
        pop ax
        xor ah, ah
        mov bl, 12
        div bl                         ; AL = octave + 1, AH = semitone
        sub al, 1
        jnc .low
        xor al, al
.low:   cmp al, 7
        jbe .block
        mov al, 7
.block: mov [di + V_BLOCK], al
        mov bl, ah
        xor bh, bh
        shl bx, 1
        mov ax, [frequency_numbers + bx]
        mov [di + V_FNUM], ax
        mov byte [di + V_KEY], 0x20
        jmp write_pitch

key_off:
        mov byte [di + V_KEY], 0
        ; fall through

; Writes the voice's frequency and key state.
write_pitch:
        push bx
        mov bl, [di + V_CHAN]
        mov al, 0xA0
        add al, bl
        mov ah, [di + V_FNUM]
        call opl_write
        mov bh, [di + V_BLOCK]
        shl bh, 1
        shl bh, 1
        or bh, [di + V_FNUM + 1]
        or bh, [di + V_KEY]
        mov ah, bh
        mov al, 0xB0
        add al, bl
        call opl_write
        pop bx
        ret

; ---------------------------------------------------------------- data

operator_offsets:  db 0x00, 0x01, 0x02, 0x08, 0x09, 0x0A, 0x10, 0x11, 0x12
; C to B in the block of their octave, at the chip's 49,716 Hz.
frequency_numbers: dw 345, 365, 387, 410, 435, 460, 488, 517, 547, 580, 615, 651

%include "instruments.inc"
%include "tunes.inc"
%include "effects.inc"

ready:  db 0
voices: times VOICES * VOICE_SIZE db 0
