#!/usr/bin/env python3
# Writes a random Glade-2 file for the compile check: a window, a dialog, a popup menu or one
# of GTK's other toplevels, with boxes, tables, notebooks, panes, menus and toolbars, the
# GTK 2.24 widgets inside them, properties and signals taken from the rule document's tables
# with random values, odd ids and handler names. The same seed gives the same file for the
# same tables. It tries the rules on files nobody wrote by hand:
#   tests/compile/random_window.py SEED OUT.glade && tests/compile/check_module.sh OUT.glade WORK
# Signals that GTK emits while it takes a window apart are left out: gtkmm and GTK take a
# window apart differently (docs/compatibility.md).
import random, sys, os, html
T=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'rules', 'tables') + '/'
def rows(name):
    return [l.split('\t') for l in open(T+name+'.xml').read().splitlines()[1:-1]]
parent={r[0]:r[1] for r in rows('class')}
props={}
for r in rows('property'):
    props.setdefault(r[0],[]).append(r)
enums={}
for r in rows('enum'):
    enums.setdefault(r[0],[]).append(r[1].split()[0])
TEARDOWN={'remove','page_removed','hide','parent_set','hierarchy_changed','screen_changed','unrealize','unmap','unmap_event','destroy','destroy_event','set_focus_child','style_set','grab_notify','state_changed','delete_event','focus_out_event','leave_notify_event','visibility_notify_event','size_allocate','size_request','expose_event','direction_changed','composited_changed','child_notify','notify','selection_clear_event'}
sigs={}
for r in rows('signal'):
    if len(r)>2 and r[2] and r[1] not in TEARDOWN: sigs.setdefault(r[0],[]).append(r[1])
def chain(c):
    while c in parent:
        yield c; c=parent[c]
TEXTS=['Olá', 'a "quoted" text', 'back\\slash', 'two\nlines', '  spaced  ', 'tab\there', '_Mnemonic', 'ção €', '<b>bold</b>', '50%']
SKIP={'parent','style','has_default','has_focus','is_focus','name','mnemonic_widget','attributes','buffer','adjustment','model','hadjustment','vadjustment','group','image','icon','pixbuf','filename','file','accel_group','submenu','screen','transient_for','label_widget','cursor','tooltips','window','icon_name','pattern','extension_events','pixbuf_animation','pixmap','mask','gicon','stock','stock_id','icon_widget','child','print_settings','page_setup','default_page_setup','filter','preview_widget','extra_widget','custom_tabs','selected','current_folder','uri','title_font','font','font_name','markup','text_column','entry_text_column','column_span_column','row_span_column','pixbuf_column','tooltip_column','markup_column','logo','logo_icon_name','artists','authors','documenters','scale_factor','accel_path','related_action','action_name','dialog','recent_manager','visible_window','digits','value','lower','upper'}
def value(r):
    kind, typ = r[2], r[3]
    if kind=='bool': return random.choice(['True','False'])
    if kind in ('int','uint'): return str(random.randint(1,8))
    if kind in ('double','float'): return random.choice(['0','0.5','1','0.25'])
    if kind=='enum' and typ in enums: return random.choice(enums[typ])
    if kind=='flags' and typ in enums: return '|'.join(random.sample(enums[typ], min(2,len(enums[typ]))))
    if kind=='string': return random.choice(TEXTS)
    return None
def props_for(c, n):
    cand=[r for k in chain(c) for r in props.get(k,[]) if r[1] not in SKIP and len(r)>5 and r[5] in ('rw','w','wo','rwc','c')]
    random.shuffle(cand)
    out=[]; seen=set()
    for r in cand:
        if r[1] in seen: continue
        v=value(r)
        if v is None: continue
        seen.add(r[1]); out.append((r[1],v))
        if len(out)>=n: break
    return out
radios=[]
LEAVES=['GtkRadioButton','GtkMenuBar','GtkToolbar','GtkLabel','GtkButton','GtkEntry','GtkCheckButton','GtkToggleButton','GtkSpinButton','GtkHScale','GtkVScale','GtkProgressBar','GtkCalendar','GtkColorButton','GtkFontButton','GtkArrow','GtkHSeparator','GtkStatusbar','GtkTreeView','GtkTextView','GtkImage','GtkComboBox','GtkComboBoxEntry','GtkDrawingArea','GtkAccelLabel','GtkLinkButton','GtkVolumeButton','GtkSpinner','GtkFileChooserButton','GtkHRuler','GtkHScrollbar']
BOXES=['GtkVBox','GtkHBox','GtkHButtonBox','GtkVButtonBox','GtkTable','GtkNotebook','GtkFrame','GtkAlignment','GtkEventBox','GtkExpander','GtkHandleBox','GtkHPaned','GtkVPaned','GtkScrolledWindow','GtkViewport','GtkFixed','GtkLayout','GtkAspectFrame']
counter=[0]
ODD=['add','class','show','hide','2nd','a-b','a_b','_Upper','new','delete','Texto','Main','Dialogo','label1','default','vbox']
def newid(c):
    counter[0]+=1
    if random.random()<0.15: return random.choice(ODD)
    return '%s%s%d'%(c[3:].lower(), random.choice(['','-','_']), counter[0])
def esc(s): return html.escape(s, quote=False)
def menu_items(ind, depth):
    out=[]
    for i in range(random.randint(1,3)):
        k=random.choice(['GtkMenuItem','GtkImageMenuItem','GtkCheckMenuItem','GtkRadioMenuItem','GtkSeparatorMenuItem','GtkTearoffMenuItem'])
        wid=newid(k)
        out.append(ind+'<child><widget class="%s" id="%s"><property name="visible">True</property>'%(k,wid))
        if k in ('GtkMenuItem','GtkImageMenuItem','GtkCheckMenuItem','GtkRadioMenuItem'):
            if k=='GtkImageMenuItem' and random.random()<0.5:
                out.append(ind+'  <property name="label">%s</property><property name="use_stock">True</property>'%random.choice(['gtk-open','gtk-quit','gtk-save','gtk-bogus']))
            else:
                out.append(ind+'  <property name="label">%s</property><property name="use_underline">True</property>'%esc(random.choice(TEXTS)))
            if random.random()<0.3:
                out.append(ind+'  <accelerator key="%s" modifiers="GDK_CONTROL_MASK" signal="activate"/>'%random.choice('abcxyz'))
            if random.random()<0.4:
                out.append(ind+'  <signal name="activate" handler="on_%s_activate"/>'%wid)
            if k=='GtkMenuItem' and depth<2 and random.random()<0.5:
                out.append(ind+'  <child><widget class="GtkMenu" id="%s">'%newid('GtkMenu'))
                out += menu_items(ind+'    ', depth+1)
                out.append(ind+'  </widget></child>')
        out.append(ind+'</widget></child>')
    return out
def toolbar(ind):
    wid=newid('GtkToolbar')
    out=[ind+'<widget class="GtkToolbar" id="%s"><property name="visible">True</property>'%wid]
    for i in range(random.randint(1,4)):
        k=random.choice(['GtkToolButton','GtkToggleToolButton','GtkRadioToolButton','GtkSeparatorToolItem','GtkMenuToolButton','GtkToolItem'])
        t=newid(k)
        out.append(ind+'  <child><widget class="%s" id="%s"><property name="visible">True</property>'%(k,t))
        if k not in ('GtkSeparatorToolItem','GtkToolItem'):
            out.append(ind+'    <property name="%s">%s</property>'%random.choice([('label',esc(random.choice(TEXTS))),('stock_id','gtk-open'),('stock_id','gtk-new')]))
        if k=='GtkToolItem':
            out.append(ind+'    <child><widget class="GtkEntry" id="%s"><property name="visible">True</property></widget></child>'%newid('GtkEntry'))
        out.append(ind+'  </widget><packing><property name="expand">%s</property><property name="homogeneous">True</property></packing></child>'%random.choice(['True','False']))
    out.append(ind+'</widget>')
    return out
def widget(c, depth, ind):
    if c=='GtkMenuBar':
        out=[ind+'<widget class="GtkMenuBar" id="%s"><property name="visible">True</property>'%newid(c)]
        out+=menu_items(ind+'  ',0)
        out.append(ind+'</widget>')
        return out
    if c=='GtkToolbar':
        return toolbar(ind)
    wid=newid(c)
    out=[ind+'<widget class="%s" id="%s">'%(c,wid)]
    out.append(ind+'  <property name="visible">True</property>')
    for n,v in props_for(c, random.randint(1,4)):
        if n=='visible': continue
        tr=' translatable="yes"' if v in TEXTS and random.random()<0.5 else ''
        out.append(ind+'  <property name="%s"%s>%s</property>'%(n,tr,esc(v)))
    extra=[]
    if c in ('GtkSpinButton','GtkHScale','GtkVScale','GtkHScrollbar') and random.random()<0.7:
        extra.append(('adjustment', random.choice(['5 0 100 1 10 0','0 -1 1 0.1 0.5 0.5','50 0 100 1 10 10'])))
    if c in ('GtkComboBox','GtkComboBoxEntry') and random.random()<0.7:
        extra.append(('items', random.choice(['um\ndois\ntrês','a "b"','single'])))
    if c=='GtkTextView' and random.random()<0.7:
        extra.append(('text', random.choice(TEXTS)))
    if c in ('GtkRadioButton','GtkRadioMenuItem','GtkRadioToolButton'):
        if radios and random.random()<0.7: extra.append(('group', radios[0]))
        radios.append(wid)
    if random.random()<0.15: extra.append(('tooltip', random.choice(TEXTS)))
    if c=='GtkButton' and random.random()<0.3: extra += [('can_default','True'),('has_default','True')]
    if c=='GtkEntry' and random.random()<0.3: extra.append(('has_focus','True'))
    for n,v in extra:
        out.append(ind+'  <property name="%s">%s</property>'%(n,esc(v)))
    if c in sigs and random.random()<0.3:
        s=random.choice(sigs[c]) if random.random()<0.5 else random.choice([x for k in chain(c) for x in sigs.get(k,[])])
        out.append(ind+'  <signal name="%s" handler="%s"/>'%(s, random.choice(['on_%s_%s'%(wid,s), 'on-click', 'gtk_widget_hide', 'gtk_main_quit', 'on_%s_%s'%(wid,s)])))
    if c in BOXES:
        kids = 2 if c in ('GtkHPaned','GtkVPaned') else (1 if c in ('GtkFrame','GtkAlignment','GtkEventBox','GtkExpander','GtkHandleBox','GtkScrolledWindow','GtkViewport','GtkAspectFrame') else random.randint(1,3))
        for i in range(kids):
            if c=='GtkScrolledWindow': k=random.choice(['GtkTreeView','GtkTextView','GtkViewport'])
            elif c=='GtkViewport' or depth>=3: k=random.choice(LEAVES)
            else: k=random.choice(LEAVES+BOXES)
            if c=='GtkViewport' and k in ('GtkTreeView','GtkTextView'): k='GtkLabel'
            out.append(ind+'  <child>')
            out += widget(k, depth+1, ind+'    ')
            pk=packing(c, i)
            if pk:
                out.append(ind+'    <packing>')
                for n,v in pk: out.append(ind+'      <property name="%s">%s</property>'%(n,v))
                out.append(ind+'    </packing>')
            out.append(ind+'  </child>')
            if c=='GtkNotebook':
                out.append(ind+'  <child>')
                out += [ind+'    <widget class="GtkLabel" id="%s"><property name="visible">True</property><property name="label">Tab %d</property></widget>'%(newid('GtkLabel'),i)]
                out.append(ind+'    <packing><property name="type">tab</property></packing>')
                out.append(ind+'  </child>')
    out.append(ind+'</widget>')
    return out
def packing(c,i):
    if c in ('GtkVBox','GtkHBox','GtkHButtonBox','GtkVButtonBox'):
        p=[]
        if random.random()<0.7: p.append(('padding',str(random.randint(0,4))))
        if random.random()<0.7: p.append(('expand',random.choice(['True','False'])))
        if random.random()<0.7: p.append(('fill',random.choice(['True','False'])))
        if random.random()<0.3: p.append(('pack_type','GTK_PACK_END'))
        if random.random()<0.2: p.append(('position',str(random.randint(0,2))))
        return p
    if c=='GtkTable':
        return [('left_attach',str(i)),('right_attach',str(i+1)),('x_options',random.choice(['','fill','expand|fill','shrink']))]
    if c in ('GtkFixed','GtkLayout'):
        return [('x',str(10*i)),('y',str(5*i))]
    if c in ('GtkHPaned','GtkVPaned'):
        return [('resize',random.choice(['True','False'])),('shrink',random.choice(['True','False']))]
    return None
seed=int(sys.argv[1]); random.seed(seed)
top=random.choice(['GtkWindow','GtkDialog','GtkMenu','other'])
OTHERS=['GtkAboutDialog','GtkFileChooserDialog','GtkMessageDialog','GtkColorSelectionDialog','GtkFontSelectionDialog','GtkFileSelection','GtkInputDialog','GtkAssistant','GtkRecentChooserDialog']
lines=['<?xml version="1.0" standalone="no"?>','<!DOCTYPE glade-interface SYSTEM "http://glade.gnome.org/glade-2.0.dtd">','<glade-interface>']
if top=='other':
    c=random.choice(OTHERS)
    lines.append('<widget class="%s" id="outro-%d">'%(c,seed))
    for n,v in props_for(c, random.randint(2,6)):
        lines.append('  <property name="%s">%s</property>'%(n,esc(v)))
    if c=='GtkAssistant':
        lines.append('  <child>'); lines += widget('GtkLabel', 2, '    '); lines.append('  </child>')
    lines.append('</widget>')
    lines.append('<widget class="GtkWindow" id="janela%d"><property name="visible">True</property><child>'%seed)
    lines += widget(random.choice(BOXES[:6]), 0, '    ')
    lines.append('</child></widget>')
elif top=='GtkMenu':
    lines.append('<widget class="GtkMenu" id="popup%d">'%seed)
    lines += menu_items('  ',0)
    lines.append('</widget>')
    lines.append('<widget class="GtkWindow" id="janela%d"><property name="visible">True</property><child>'%seed)
    lines += widget(random.choice(BOXES[:6]), 0, '    ')
    lines.append('</child></widget>')
elif top=='GtkWindow':
    lines.append('<widget class="GtkWindow" id="janela%d">'%seed)
    lines.append('  <property name="visible">True</property>')
    lines.append('  <child>')
    lines += widget(random.choice(BOXES[:6]), 0, '    ')
    lines.append('  </child>')
    lines.append('</widget>')
else:
    lines.append('<widget class="GtkDialog" id="dialogo%d">'%seed)
    lines.append('  <property name="visible">True</property>')
    lines.append('  <child internal-child="vbox"><widget class="GtkVBox" id="dialog-vbox%d"><property name="visible">True</property>'%seed)
    lines.append('  <child>'); lines += widget(random.choice(BOXES[:6]), 1, '    '); lines.append('  </child>')
    lines.append('  <child internal-child="action_area"><widget class="GtkHButtonBox" id="area%d"><property name="visible">True</property><child><widget class="GtkButton" id="ok%d"><property name="visible">True</property><property name="label">gtk-ok</property><property name="use_stock">True</property><property name="response_id">-5</property></widget></child></widget><packing><property name="expand">False</property><property name="pack_type">GTK_PACK_END</property></packing></child>'%(seed,seed))
    lines.append('  </widget></child>')
    lines.append('</widget>')
lines.append('</glade-interface>')
open(sys.argv[2],'w').write('\n'.join(lines)+'\n')
